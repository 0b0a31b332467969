local root = {
	plistName = "xianxi/jz_huangbs_xianxi_top_2.plist",
	frames = {
		{
			frameName = "jz_huangbs_xianxi_top_2_01.png",
			posX = 28.00,
			posY = -43.00,
			scale = 1.10,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_xianxi_top_2_02.png",
			posX = 28.00,
			posY = -43.00,
			scale = 1.10,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_xianxi_top_2_03.png",
			posX = 28.00,
			posY = -43.00,
			scale = 1.10,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_xianxi_top_2_04.png",
			posX = 28.00,
			posY = -43.00,
			scale = 1.10,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_xianxi_top_2_05.png",
			posX = 19.54,
			posY = -28.22,
			scale = 1.10,
			rotation = 10.00
		},
		{
			frameName = "jz_huangbs_xianxi_top_2_06.png",
			posX = 11.08,
			posY = -13.44,
			scale = 1.10,
			rotation = 10.00
		},
		{
			frameName = "jz_huangbs_xianxi_top_2_07.png",
			posX = 2.62,
			posY = 1.34,
			scale = 1.10,
			rotation = 10.00
		},
		{
			frameName = "jz_huangbs_xianxi_top_2_08.png",
			posX = 28.00,
			posY = -43.00,
			scale = 1.10,
			rotation = 0.00
		}
	}
}
return root