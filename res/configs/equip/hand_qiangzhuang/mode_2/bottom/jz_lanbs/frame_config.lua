local root = {
	plistName = "xianxi/jz_lanbs_xianxi_bottom_2.plist",
	frames = {
		{
			frameName = "jz_lanbs_xianxi_bottom_2_01.png",
			posX = -22.50,
			posY = 50.50,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_bottom_2_02.png",
			posX = -22.50,
			posY = 50.50,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_bottom_2_03.png",
			posX = -22.50,
			posY = 50.50,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_bottom_2_04.png",
			posX = -22.50,
			posY = 50.50,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_bottom_2_05.png",
			posX = -14.70,
			posY = 35.76,
			scale = 0.90,
			rotation = 10.00
		},
		{
			frameName = "jz_lanbs_xianxi_bottom_2_06.png",
			posX = -6.90,
			posY = 21.02,
			scale = 0.92,
			rotation = 10.00
		},
		{
			frameName = "jz_lanbs_xianxi_bottom_2_07.png",
			posX = 0.90,
			posY = 6.28,
			scale = 0.93,
			rotation = 10.00
		},
		{
			frameName = "jz_lanbs_xianxi_bottom_2_08.png",
			posX = -22.50,
			posY = 50.50,
			scale = 0.88,
			rotation = 0.00
		}
	}
}
return root