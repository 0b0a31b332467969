local root = {
	plistName = "xianxi/h_xianxi_top_2.plist",
	delay = 0.05,
	width = 294.00,
	height = 186.00,
	frames = {
		{
			frameName = "h_xianxi_top_2_01.png",
			posX = 0.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_xianxi_top_2_02.png",
			posX = 0.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_xianxi_top_2_03.png",
			posX = 0.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_xianxi_top_2_04.png",
			posX = 0.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_xianxi_top_2_05.png",
			posX = -8.96,
			posY = 15.68,
			scale = 1.02,
			rotation = 2.24
		},
		{
			frameName = "h_xianxi_top_2_06.png",
			posX = -17.92,
			posY = 31.36,
			scale = 1.04,
			rotation = 4.48
		},
		{
			frameName = "h_xianxi_top_2_07.png",
			posX = -26.88,
			posY = 47.04,
			scale = 1.06,
			rotation = 6.72
		},
		{
			frameName = "h_xianxi_top_2_08.png",
			posX = 0.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root