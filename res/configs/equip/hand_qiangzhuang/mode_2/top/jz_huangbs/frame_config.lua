local root = {
	plistName = "xianxi/jz_huangbs_xianxi_top_2.plist",
	frames = {
		{
			frameName = "jz_huangbs_xianxi_top_2_01.png",
			posX = 31.00,
			posY = -48.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_xianxi_top_2_02.png",
			posX = 31.00,
			posY = -48.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_xianxi_top_2_03.png",
			posX = 31.00,
			posY = -48.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_xianxi_top_2_04.png",
			posX = 31.00,
			posY = -48.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_xianxi_top_2_05.png",
			posX = 24.06,
			posY = -35.88,
			scale = 0.90,
			rotation = 10.00
		},
		{
			frameName = "jz_huangbs_xianxi_top_2_06.png",
			posX = 17.12,
			posY = -23.76,
			scale = 0.92,
			rotation = 10.00
		},
		{
			frameName = "jz_huangbs_xianxi_top_2_07.png",
			posX = 10.18,
			posY = -11.64,
			scale = 0.93,
			rotation = 10.00
		},
		{
			frameName = "jz_huangbs_xianxi_top_2_08.png",
			posX = 31.00,
			posY = -48.00,
			scale = 0.88,
			rotation = 0.00
		}
	}
}
return root