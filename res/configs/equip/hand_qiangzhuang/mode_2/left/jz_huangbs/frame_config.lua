local root = {
	plistName = "xianxi/jz_huangbs_xianxi_left_2.plist",
	frames = {
		{
			frameName = "jz_huangbs_xianxi_left_2_01.png",
			posX = 34.00,
			posY = -23.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_xianxi_left_2_02.png",
			posX = 34.00,
			posY = -23.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_xianxi_left_2_03.png",
			posX = 34.00,
			posY = -23.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_xianxi_left_2_04.png",
			posX = 25.57,
			posY = -28.98,
			scale = 0.90,
			rotation = 10.00
		},
		{
			frameName = "jz_huangbs_xianxi_left_2_05.png",
			posX = 17.14,
			posY = -34.96,
			scale = 0.92,
			rotation = 10.00
		},
		{
			frameName = "jz_huangbs_xianxi_left_2_06.png",
			posX = 8.71,
			posY = -40.94,
			scale = 0.93,
			rotation = 10.00
		},
		{
			frameName = "jz_huangbs_xianxi_left_2_07.png",
			posX = 0.28,
			posY = -46.92,
			scale = 0.95,
			rotation = 10.00
		},
		{
			frameName = "jz_huangbs_xianxi_left_2_08.png",
			posX = 34.00,
			posY = -23.00,
			scale = 0.88,
			rotation = 0.00
		}
	}
}
return root