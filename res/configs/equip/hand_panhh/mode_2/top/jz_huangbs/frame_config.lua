local root = {
	plistName = "xianxi/jz_huangbs_xianxi_top_2.plist",
	frames = {
		{
			frameName = "jz_huangbs_xianxi_top_2_01.png",
			posX = 21.00,
			posY = -40.00,
			scale = 1.10,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_xianxi_top_2_02.png",
			posX = 21.00,
			posY = -40.00,
			scale = 1.10,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_xianxi_top_2_03.png",
			posX = 21.00,
			posY = -40.00,
			scale = 1.10,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_xianxi_top_2_04.png",
			posX = 21.00,
			posY = -40.00,
			scale = 1.10,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_xianxi_top_2_05.png",
			posX = 13.02,
			posY = -26.06,
			scale = 1.10,
			rotation = 2.12
		},
		{
			frameName = "jz_huangbs_xianxi_top_2_06.png",
			posX = 5.04,
			posY = -12.12,
			scale = 1.10,
			rotation = 4.24
		},
		{
			frameName = "jz_huangbs_xianxi_top_2_07.png",
			posX = -2.94,
			posY = 1.82,
			scale = 1.10,
			rotation = 6.36
		},
		{
			frameName = "jz_huangbs_xianxi_top_2_08.png",
			posX = 21.00,
			posY = -40.00,
			scale = 1.10,
			rotation = 0.00
		}
	}
}
return root